#pragma once

#include <memory>

#include "engine/audio/decoding/PcmSource.h"

namespace Engine {

// The files that hold plain or lightly packed samples, whose decoded size the file's own size bounds. Each gives null
// when the file is damaged. A length that a header claims is never taken beyond the bytes that are there.

/// RIFF/WAVE: whole bytes of integers, 32-bit floats, A-law and mu-law, whose blocks hold one frame each, and the IMA's
/// and Microsoft's ADPCM.
std::unique_ptr<PcmSource> openWave(FileBytes file);
/// AIFF, and AIFF-C with no compression, little-endian or float samples.
std::unique_ptr<PcmSource> openAiff(FileBytes file);
/// Creative Voice, 8 or 16 bits, with its blocks of silence.
std::unique_ptr<PcmSource> openVoc(FileBytes file);

}  // namespace Engine
