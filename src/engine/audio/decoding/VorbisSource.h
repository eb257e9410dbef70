#pragma once

#include <memory>

#include "engine/audio/decoding/PcmSource.h"

namespace Engine {

/// Ogg Vorbis, chained streams included, decoded by libvorbisfile. A few bytes of a compressed file can stand for hours
/// of sound, so it is decoded only as far as it is read. Null when the file is damaged.
std::unique_ptr<PcmSource> openVorbis(FileBytes file);

}  // namespace Engine
