#pragma once

#include <string>
#include <vector>

/// Starts a real Java VM in this process and installs it as the engine's. It sees the app's classes and those of
/// tests/java/, and their native methods are the `Java_...` exports of the test program. It runs under -Xcheck:jni, and
/// any warning of that fails the test. `options` are further VM options, such as "-Duser.language=de".
void startJavaVm(const std::vector<std::string>& options = {});
