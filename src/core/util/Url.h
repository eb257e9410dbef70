#pragma once

#include <map>
#include <string>

namespace ZanuApp::Common {

/// An address such as "gameUrl://scene/?id=HomePage", taken apart. Nothing is percent-decoded, parsing never fails, and
/// what is absent is empty. A value in braces, "size={w=1,h=2}", also gives the parameters "size_w" and "size_h".
class Url {
public:
    explicit Url(const std::string& address) { decodeAndInitializeProperties(address); }

    bool decodeAndInitializeProperties(const std::string& address);

    const std::string& getUri() const { return uri_; }
    const std::string& getProtocol() const { return protocol_; }
    const std::string& getHostname() const { return hostname_; }
    const std::string& getPort() const { return port_; }
    /// With its leading "/".
    const std::string& getPath() const { return path_; }
    /// With its leading "?", as it was parsed.
    const std::string& getQuery() const { return query_; }
    std::string getParam(const std::string& name) const;

    /// Rewrites the parameter in the address, or appends it.
    bool addParam(const std::string& name, const std::string& value);
    bool addParam(const std::string& name, int value);
    bool addParam(const std::string& name, float value);

    static std::string getParam(const std::string& address, const std::string& name);
    /// The address with the parameter set.
    static std::string updateParam(const std::string& address, const std::string& name, const std::string& value);

private:
    void readParams();

    std::string uri_;
    std::string protocol_;
    std::string hostname_;
    std::string port_;
    std::string path_;
    std::string query_;
    std::map<std::string, std::string> params_;
};

}  // namespace ZanuApp::Common
