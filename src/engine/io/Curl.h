#pragma once

#include <curl/curl.h>

namespace Engine {

/// The functions of libcurl, which is loaded on first use. It brings some twenty more libraries with it, and start-up
/// would pay for them all.
struct Curl {
    /// Null, with a log line the first time, when the library is not installed.
    static const Curl* get();

    decltype(&curl_global_init) globalInit;
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_setopt) easySetOption;
    decltype(&curl_easy_getinfo) easyInfo;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_add_handle) multiAdd;
    decltype(&curl_multi_remove_handle) multiRemove;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_info_read) multiNextMessage;
    decltype(&curl_multi_poll) multiPoll;
    decltype(&curl_multi_wakeup) multiWakeUp;
    decltype(&curl_multi_cleanup) multiCleanup;
};

}  // namespace Engine
