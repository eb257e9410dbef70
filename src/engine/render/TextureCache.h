#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"

namespace Engine {

/// One texture for each image file. Removing one only drops the cache's own hold: sprites keep theirs.
class TextureCache {
public:
    /// Gets null when the file is missing or damaged.
    using Completion = std::function<void(Texture*)>;

    static TextureCache& get();
    TextureCache();
    ~TextureCache();

    /// Null when the file is missing or damaged. A file that is loaded already keeps the format that it has.
    Texture* load(const std::string& file, PixelFormat format = PixelFormat::Full);
    /// The same, with a picture of more than `most` pixels held shrunk to within it, at the size in points of the whole
    /// file (see `Texture::setSizeOfFile`). A file that is loaded already keeps the pixels that it has.
    Texture* loadWithin(const std::string& file, Size most);
    /// Null unless the file is loaded already.
    Texture* find(const std::string& file) const;

    /// Decodes on the loading thread and completes on the main thread, in a later frame. A file that is loaded
    /// already completes at once. A side of `most` bounds the pixels that are kept, as for `loadWithin`; the first
    /// request for a file sets the bound.
    void loadInBackground(const std::string& file, Completion completion, Size most = {});
    bool isLoadingInBackground() const { return !waiting_.empty() || partsInFlight_ > 0; }
    /// The `part` of the file from its top left, in pixels, held at no more than `most` pixels (see
    /// `Image::loadPartWithin`), as a texture that stays out of the cache: it goes once its holders let it go. Its size
    /// in points is that of the part. Null when the file is missing or damaged.
    static Texture* decodePart(const std::string& file, Size part, Size most);
    /// The same on the loading thread, in turn with the loads above, completing on the main thread. Nothing is decoded
    /// once `owner` has gone, nor completed.
    void decodePartInBackground(const std::string& file, Size part, Size most, std::weak_ptr<const void> owner,
                                Completion completion);
    /// No completion asked for so far will run, though a decode under way still finishes on its thread.
    void cancelBackgroundLoads();

    void remove(const std::string& file);
    void removeAll() { textures_.clear(); }

private:
    class Loader;

    /// The picture as it is decoded: `fileSize` is that of the whole file.
    struct Decoded {
        std::optional<Image> image;
        Size fileSize;
    };
    static Decoded decode(const std::string& path, Size most);
    static Decoded decodePartOf(const std::string& path, Size part, Size most);
    static Texture* textureOf(Decoded decoded, PixelFormat format = PixelFormat::Full);

    Loader& loader();
    Texture* keep(const std::string& path, Decoded decoded, PixelFormat format);
    void finishBackgroundLoad(const std::string& path, Decoded decoded);

    std::unordered_map<std::string, Ptr<Texture>> textures_;
    std::unordered_map<std::string, std::vector<Completion>> waiting_;
    std::unique_ptr<Loader> loader_;
    /// Of `decodePartInBackground`, whose completions run only while the generation is the one they began in.
    std::size_t partsInFlight_ = 0;
    std::uint64_t generation_ = 0;
};

}  // namespace Engine
