#pragma once

#include <memory>

#include "engine/audio/decoding/PcmSource.h"

namespace Engine {

/// Native FLAC (not FLAC in Ogg), decoded by libFLAC. A few bytes of a compressed file can stand for hours of sound, so
/// it is decoded only as far as it is read. Null when the file is damaged.
std::unique_ptr<PcmSource> openFlac(FileBytes file);

}  // namespace Engine
