#pragma once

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
    /// Null unless the file is loaded already.
    Texture* find(const std::string& file) const;

    /// Decodes on the loading thread and completes on the main thread, in a later frame. A file that is loaded
    /// already completes at once.
    void loadInBackground(const std::string& file, Completion completion);
    bool isLoadingInBackground() const { return !waiting_.empty(); }
    /// No completion asked for so far will run.
    void cancelBackgroundLoads();

    void remove(const std::string& file);
    void removeAll() { textures_.clear(); }

private:
    class Loader;

    Texture* keep(const std::string& path, std::optional<Image> image, PixelFormat format);
    void finishBackgroundLoad(const std::string& path, std::optional<Image> image);

    std::unordered_map<std::string, Ptr<Texture>> textures_;
    std::unordered_map<std::string, std::vector<Completion>> waiting_;
    std::unique_ptr<Loader> loader_;
};

}  // namespace Engine
