#pragma once

#include <cstddef>
#include <cstdint>

namespace Engine {

/// The pictures of one video file, in order. The decoder behind it lives in a module of its own, since its libraries
/// take longer to load than all the rest of the app.
class VideoStream {
public:
    virtual ~VideoStream() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;

    /// Moves on to the frame that shows `seconds` after the start. False when that is still the same frame.
    virtual bool advanceTo(double seconds) = 0;
    /// Whether no frame follows the present one.
    virtual bool hasEnded() const = 0;

    /// Writes the present frame as `height()` rows of `width()` RGBA pixels, top row first.
    virtual void copyFrame(std::uint8_t* pixels) = 0;
};

/// Why a file gave no stream.
enum class VideoRefusal : std::uint8_t {
    Damaged,   ///< or holds no video
    TooLarge,  ///< its frames have more pixels than the caller takes
};

/// The module's one entry point. The caller owns the stream, which is null when the file holds no readable video or
/// when its frames have more than `largestArea` pixels, which is seen before any frame is decoded; `refusal` then says
/// which.
extern "C" [[gnu::visibility("default")]] VideoStream* openVideoStream(const char* path, std::size_t largestArea,
                                                                       VideoRefusal* refusal);

}  // namespace Engine
