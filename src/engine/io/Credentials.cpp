/*
 * Holds secrets by name in a map made on first use; setting a name again replaces its secret.
 */
#include "engine/io/Credentials.h"

#include <map>

namespace Engine::Credentials {
namespace {

std::map<std::string, std::string>& secrets() {
    static std::map<std::string, std::string> secrets;
    return secrets;
}

}  // namespace

void set(const std::string& name, const std::string& secret) {
    secrets()[name] = secret;
}

std::string get(const std::string& name) {
    // Indexing with [] would add an empty entry for an unknown name.
    const auto found = secrets().find(name);
    return found == secrets().end() ? std::string() : found->second;
}

}  // namespace Engine::Credentials
