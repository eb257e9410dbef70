/*
 * Opens libcurl at run time and fills a table with its functions, once, on the first call of get;
 * later calls reuse the outcome, even a failure.
 */
#include "engine/io/Curl.h"

#include <optional>

#include <dlfcn.h>

#include "engine/base/Log.h"

namespace Engine {
namespace {

std::optional<Curl> load() {
    void* const library = dlopen("libcurl.so.4", RTLD_LAZY | RTLD_LOCAL);
    // The pointer's type is deduced from the field passed in, so each symbol is cast to its
    // declared signature.
    const auto find = [library]<class Function>(Function& function, const char* name) {
        function = reinterpret_cast<Function>(dlsym(library, name));
        return function != nullptr;
    };
    Curl curl{};
    if (library && find(curl.globalInit, "curl_global_init") && find(curl.easyInit, "curl_easy_init") &&
        find(curl.easySetOption, "curl_easy_setopt") && find(curl.easyInfo, "curl_easy_getinfo") &&
        find(curl.easyCleanup, "curl_easy_cleanup") && find(curl.multiInit, "curl_multi_init") &&
        find(curl.multiAdd, "curl_multi_add_handle") && find(curl.multiRemove, "curl_multi_remove_handle") &&
        find(curl.multiPerform, "curl_multi_perform") && find(curl.multiNextMessage, "curl_multi_info_read") &&
        find(curl.multiPoll, "curl_multi_poll") && find(curl.multiWakeUp, "curl_multi_wakeup") &&
        find(curl.multiCleanup, "curl_multi_cleanup")) {
        return curl;
    }
    // The chain stops at the first failure, so dlerror still describes that one.
    log("The network cannot be used: %s", dlerror());
    return std::nullopt;
}

}  // namespace

const Curl* Curl::get() {
    // Initialised once even when several threads arrive together, and the returned pointer stays
    // valid until static objects are destroyed.
    static const std::optional<Curl> curl = load();
    return curl ? &*curl : nullptr;
}

}  // namespace Engine
