#pragma once

#include <memory>

#include "engine/audio/decoding/PcmSource.h"

namespace Engine {

/// MPEG audio, layer 3 above all, with or without an ID3 tag before it, decoded by mpg123. A few bytes of a compressed
/// file can stand for hours of sound, so it is decoded only as far as it is read. Null when the file is damaged.
std::unique_ptr<PcmSource> openMp3(FileBytes file);

}  // namespace Engine
