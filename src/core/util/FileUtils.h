#pragma once

#include <cstddef>
#include <string>

/// Paths, folders and files in the app's writable directory.
namespace ZanuApp::Common::FileUtils {

/// The full path of an asset; empty when there is none.
std::string getResourcePath(const std::string& fileName);

/// The writable directory followed by the name.
std::string getDocumentPath(const std::string& relativeName);

/// Makes one folder in the writable directory. False when it was there already, or could not be made.
bool createDirectory(const std::string& folderName);

bool isFileExist(const std::string& path);

/// Replaces the file's content. When that fails the answer is false, and the old content stays whole.
bool createFile(const void* bytes, std::size_t length, const std::string& path);
/// The text's bytes up to its zero.
bool createFile(const char* text, const std::string& path);

/// True when the id names a file in its own folder only, as ids in addresses and data files must: it holds no slash,
/// no ".." and no zero byte. A refusal is logged.
bool isPlainId(const std::string& id);

/// What follows the last slash; empty when there is no slash.
std::string getFileName(const std::string& path);

}  // namespace ZanuApp::Common::FileUtils
