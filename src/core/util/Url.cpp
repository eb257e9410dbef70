/*
 * Takes an address apart by cutting marked tails off a shrinking view, and keeps the query's pairs
 * in a map. Parsing fills the fields and ends with `readParams`, which works from `query_`.
 * Setting a parameter rewrites `uri_` and the map, but leaves the other fields as they were
 * parsed.
 */
#include "core/util/Url.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "core/util/Text.h"

namespace ZanuApp::Common {
namespace {

constexpr std::string_view kProtocolEnd = "://";

/// Removes and returns what `text` holds from its first `mark` on.
std::string_view cutFrom(std::string_view& text, char mark) {
    // Without the mark `find` answers npos, which `min` lowers to the size: the tail is then empty
    // and `text` stays whole.
    const std::string_view tail = text.substr(std::min(text.find(mark), text.size()));
    text.remove_suffix(tail.size());
    return tail;
}

std::string_view withoutMark(std::string_view text) {
    // On an empty view `substr(1)` would throw, hence the 0.
    return text.substr(text.empty() ? 0 : 1);
}

/// The "name=value" pairs of a list. A piece without "=" is skipped.
std::vector<std::pair<std::string, std::string>> pairsOf(std::string_view list, char separator) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const std::string& piece : Utilities::split(list, separator)) {
        std::string_view name = piece;
        // The cut is at the first "=", so "size={w=1,h=2}" keeps the value "{w=1,h=2}". "a=" is a
        // pair with an empty value, as its tail still holds the mark.
        if (const std::string_view value = cutFrom(name, '='); !value.empty()) {
            pairs.emplace_back(name, withoutMark(value));
        }
    }
    return pairs;
}

}  // namespace

bool Url::decodeAndInitializeProperties(const std::string& address) {
    uri_ = address;
    std::string_view rest = uri_;
    // The query goes first, so that a ":" or "/" inside it is not taken for a part of the address.
    query_ = cutFrom(rest, '?');

    protocol_.clear();
    const std::size_t colon = rest.find(':');
    const std::size_t afterProtocol = colon + kProtocolEnd.size();
    if (colon != std::string_view::npos && rest.substr(colon).starts_with(kProtocolEnd) &&
        afterProtocol < uri_.size()) {
        protocol_ = rest.substr(0, colon);
        rest.remove_prefix(afterProtocol);
    }

    // The path goes before the port, or a colon in the path would start a port.
    path_ = cutFrom(rest, '/');
    port_ = withoutMark(cutFrom(rest, ':'));
    hostname_ = rest;
    readParams();
    return true;
}

void Url::readParams() {
    params_.clear();
    for (const auto& [name, value] : pairsOf(withoutMark(query_), '&')) {
        // The last of a repeated name wins.
        params_[name] = value;
        const std::size_t brace = value.find('{');
        if (brace == std::string::npos || value.find('}') == std::string::npos) {
            continue;
        }
        const std::string prefix = name + "_";
        for (const auto& [member, text] : pairsOf(Utilities::strReplace(value.substr(brace + 1), "}", ""), ',')) {
            params_[prefix + member] = text;
        }
    }
}

std::string Url::getParam(const std::string& name) const {
    const auto found = params_.find(name);
    return found == params_.end() ? "" : found->second;
}

bool Url::addParam(const std::string& name, const std::string& value) {
    std::string_view base = uri_;
    std::vector<std::string> pairs = Utilities::split(withoutMark(cutFrom(base, '?')), '&');
    // The pair is found by its whole text, with the value from the map. For an unknown name that
    // text is "name=".
    const std::string oldPair = name + "=" + getParam(name);
    const std::string newPair = name + "=" + value;
    if (std::ranges::find(pairs, oldPair) == pairs.end()) {
        pairs.push_back(newPair);
    } else {
        std::ranges::replace(pairs, oldPair, newPair);
    }
    params_[name] = value;
    // `base` still looks into `uri_`, so the new text is built in full before it is assigned.
    uri_ = std::string(base) + "?" + Utilities::convertStringListToString(pairs, "&");
    return true;
}

bool Url::addParam(const std::string& name, int value) {
    return addParam(name, Utilities::itos(value));
}

bool Url::addParam(const std::string& name, float value) {
    return addParam(name, Utilities::ftos(value));
}

std::string Url::getParam(const std::string& address, const std::string& name) {
    return Url(address).getParam(name);
}

std::string Url::updateParam(const std::string& address, const std::string& name, const std::string& value) {
    Url url(address);
    url.addParam(name, value);
    return url.getUri();
}

}  // namespace ZanuApp::Common
