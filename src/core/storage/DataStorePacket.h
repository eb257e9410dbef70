#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace ZanuApp::Storage {

/// When an entry was written, and for how long it stays fresh.
struct DataPacketMeta {
    std::int64_t c_time = 0;  // milliseconds of the steady clock
    int c_validity = 0;       // minutes
};

/// The entries of one store, by canonical key, as they are kept between launches.
struct DataStorePacket {
    std::string packetName;
    std::string version;
    std::map<std::string, std::string> dataMap;
    std::map<std::string, DataPacketMeta> metaMap;
};

}  // namespace ZanuApp::Storage
