/*
 * Loads image files into textures and keeps them by resolved path, decoding on the caller's thread
 * or on one loading thread. A background job only decodes; it returns a function that is posted to
 * the main thread, where the texture is made and the completions run. The cache's own maps and
 * counters are therefore left to the main thread without a lock, and the mutex guards just the
 * queue of jobs. Textures of a part of a file go to the caller and are not kept.
 */
#include "engine/render/TextureCache.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/base/Immortal.h"
#include "engine/base/MainThread.h"
#include "engine/io/Files.h"

namespace Engine {
namespace {

/// A missing file keeps its name, for the log.
std::string pathOf(const std::string& file) {
    const std::string path = Files::resolve(file);
    return path.empty() ? file : path;
}

}  // namespace

/// The thread that decodes files, in the order of asking, and hands each to the main thread.
class TextureCache::Loader {
public:
    /// Runs on the loading thread, and gives what is to run on the main thread.
    using Job = std::function<std::function<void()>()>;

    Loader() : thread_([this](const std::stop_token& stop) { run(stop); }) {}

    void add(Job job) {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back(std::move(job));
        changed_.notify_one();
    }

    void dropQueued() {
        const std::scoped_lock lock(mutex_);
        jobs_.clear();
    }

private:
    std::optional<Job> awaitJob(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        // The wait yields whether there are jobs, even after a stop. So the thread ends only once
        // the queue is empty, and jobs still queued at the stop are run.
        if (!changed_.wait(lock, stop, [&] { return !jobs_.empty(); })) {
            return std::nullopt;
        }
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        return job;
    }

    void run(const std::stop_token& stop) {
        while (const auto job = awaitJob(stop)) {
            // The job runs here with the mutex released, so `add` does not wait for a picture to
            // decode.
            MainThread::post((*job)());
        }
    }

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<Job> jobs_;
    // Declared last: the thread starts when the mutex and the queue exist, and is stopped and
    // joined before they are destroyed.
    std::jthread thread_;
};

TextureCache& TextureCache::get() {
    static Immortal<TextureCache> cache;
    return *cache;
}

TextureCache::TextureCache() = default;
TextureCache::~TextureCache() = default;

Texture* TextureCache::load(const std::string& file, PixelFormat format) {
    const std::string path = pathOf(file);
    const auto found = textures_.find(path);
    // The path alone is the key. A texture that is already kept is returned as it is, whatever
    // format or size is asked for now.
    return found != textures_.end() ? found->second.get() : keep(path, {Image::load(path)}, format);
}

Texture* TextureCache::loadWithin(const std::string& file, Size most) {
    const std::string path = pathOf(file);
    const auto found = textures_.find(path);
    return found != textures_.end() ? found->second.get() : keep(path, decode(path, most), PixelFormat::Full);
}

Texture* TextureCache::find(const std::string& file) const {
    const auto found = textures_.find(pathOf(file));
    return found != textures_.end() ? found->second.get() : nullptr;
}

void TextureCache::loadInBackground(const std::string& file, Completion completion, Size most) {
    // For a kept texture the completion runs before this function returns; otherwise it runs
    // later, from the main thread's queue.
    if (Texture* texture = find(file)) {
        completion(texture);
        return;
    }
    // Requests for one path share a single decoding. The first one's `most` counts for all who
    // join while it is under way.
    const auto [entry, isFirst] = waiting_.try_emplace(pathOf(file));
    entry->second.push_back(std::move(completion));
    if (isFirst) {
        // The job has its own copy of the path, since the entry may be gone by the time it runs.
        loader().add([this, path = entry->first, most] {
            return [this, path, decoded = decode(path, most)]() mutable {
                finishBackgroundLoad(path, std::move(decoded));
            };
        });
    }
}

Texture* TextureCache::decodePart(const std::string& file, Size part, Size most) {
    return textureOf(decodePartOf(pathOf(file), part, most));
}

void TextureCache::decodePartInBackground(const std::string& file, Size part, Size most,
                                          std::weak_ptr<const void> owner, Completion completion) {
    ++partsInFlight_;
    // The generation is noted when the load is asked for, to be compared when the result arrives.
    loader().add([this, path = pathOf(file), part, most, owner = std::move(owner), generation = generation_,
                  completion = std::move(completion)] {
        // Only looked at here, never held, so that the owner always goes on the main thread
        Decoded decoded = owner.expired() ? Decoded{} : decodePartOf(path, part, most);
        return [this, decoded = std::move(decoded), owner, generation, completion]() mutable {
            // Cancelling has already set the count to 0, so a result from before it must not count
            // down again, nor reach its completion.
            if (generation == generation_) {
                --partsInFlight_;
                if (!owner.expired()) {
                    completion(textureOf(std::move(decoded)));
                }
            }
        };
    });
}

TextureCache::Loader& TextureCache::loader() {
    if (!loader_) {
        loader_ = std::make_unique<Loader>();
    }
    return *loader_;
}

// Dropping the queue does not stop a job that is already running. Its late result is ignored by
// its older generation if it is a part, or because no one waits for the path if it is a whole
// file.
void TextureCache::cancelBackgroundLoads() {
    waiting_.clear();
    ++generation_;
    partsInFlight_ = 0;
    if (loader_) {
        loader_->dropQueued();
    }
}

void TextureCache::remove(const std::string& file) {
    textures_.erase(pathOf(file));
}

TextureCache::Decoded TextureCache::decode(const std::string& path, Size most) {
    // With no limit on either side the file is loaded whole. `fileSize` then stays empty, which
    // `textureOf` takes as nothing to correct.
    if (most.width <= 0 && most.height <= 0) {
        return {Image::load(path)};
    }
    Decoded decoded;
    decoded.image = Image::loadWithin(path, most, &decoded.fileSize);
    return decoded;
}

TextureCache::Decoded TextureCache::decodePartOf(const std::string& path, Size part, Size most) {
    Decoded decoded;
    decoded.image = Image::loadPartWithin(path, part, most, &decoded.fileSize);
    return decoded;
}

Texture* TextureCache::textureOf(Decoded decoded, PixelFormat format) {
    // Measured first, because the image is moved into the texture below.
    const Size kept =
        decoded.image ? Size{static_cast<float>(decoded.image->width()), static_cast<float>(decoded.image->height())}
                      : Size{};
    Texture* texture = decoded.image ? Texture::create(std::move(*decoded.image), format) : nullptr;
    // True only when the picture was shrunk: 2000 x 1000 in the file but 1000 x 500 in memory
    // still lays out as 2000 x 1000 pixels.
    if (texture && (decoded.fileSize.width > kept.width || decoded.fileSize.height > kept.height)) {
        texture->setSizeOfFile(decoded.fileSize);
    }
    return texture;
}

Texture* TextureCache::keep(const std::string& path, Decoded decoded, PixelFormat format) {
    Texture* const texture = textureOf(std::move(decoded), format);
    // A failure is not remembered, so the next request tries the file again.
    if (texture) {
        textures_[path] = texture;
    }
    return texture;
}

void TextureCache::finishBackgroundLoad(const std::string& path, Decoded decoded) {
    // The entry is taken out of the map before any completion runs, so a completion may ask for
    // the same path or cancel loads without disturbing the loop.
    const auto waiting = waiting_.extract(path);
    if (waiting.empty()) {
        return;
    }
    // A direct load may have filled the cache during the decoding; that texture is then used and
    // the decoded picture dropped. Holding it here keeps it alive even if a completion removes it
    // from the cache. After a failure the completions get null.
    Ptr<Texture> texture = find(path);
    if (!texture) {
        texture = keep(path, std::move(decoded), PixelFormat::Full);
    }
    for (const Completion& completion : waiting.mapped()) {
        completion(texture);
    }
}

}  // namespace Engine
