#pragma once

namespace ZanuApp::Common {

/// Holds nothing: the configuration in force is the one installed in `AppManager`.
class ConfigurationManager {
public:
    static ConfigurationManager* getInstance() {
        static ConfigurationManager manager;
        return &manager;
    }
};

}  // namespace ZanuApp::Common
