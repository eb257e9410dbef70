#pragma once

#include <string>

/// Calls into the Java part. One whose class or method is missing is skipped, and its text comes back empty.
namespace JAVABridge {

inline constexpr const char* kCommonClass = "com/tivorandel/common/Common";
inline constexpr const char* kUtilitiesClass = "com/tivorandel/android/common/Utilities";
inline constexpr const char* kDeviceInfoClass = "com/tivorandel/android/common/DeviceInfo";

/// The activity class of the running app, in dotted form.
std::string getActivityClassName();

/// Calls a static method that takes nothing and answers a text.
std::string getText(const std::string& className, const char* method);

void openUrl(const std::string& url);
/// The screen's size class: "small", "normal", "large" or "xlarge".
std::string getSizeName();
void logScreen(const std::string& name);

}  // namespace JAVABridge
