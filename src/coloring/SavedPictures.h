#pragma once

#include <stop_token>
#include <string>

namespace Engine {
class Image;
}

/// The pictures that the child has coloured and saved: one file each, and a mark in the response cache. A picture goes
/// by the "imgUri" of its page's address.
namespace ZanuApp::Common::SavedPictures {

/// A PNG file directly in the folder of saved pictures, whatever `imgUri` holds. It is also the key of the mark.
std::string pathOf(const std::string& imgUri);

/// Whether the picture is marked as saved. An app update purges the cache, so a file without a mark gets it back here.
bool isSaved(const std::string& imgUri);

/// Writes the file and sets the mark. A failure is logged, and leaves the earlier picture and its mark as they were.
bool save(const std::string& imgUri, const Engine::Image& picture);

/// Removes what saves that a kill cut short left in the folder, those of earlier versions too. Any thread may call it,
/// and it ends early once `stop` is asked.
void removeDrafts(const std::stop_token& stop = {});

}  // namespace ZanuApp::Common::SavedPictures
