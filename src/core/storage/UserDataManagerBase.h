#pragma once

namespace ZanuApp::Common {

/// What the app knows about its user's rating, sharing and feedback.
class UserDataManagerBase {
public:
    virtual ~UserDataManagerBase() = default;

    virtual bool hasUserSharedTheApp() = 0;
    virtual bool hasUserRatedTheApp() = 0;
    virtual bool hasUserGivenFeedbackAboutApp() = 0;
    virtual bool hasUserGivenPositiveFeedbackAboutApp() = 0;
};

}  // namespace ZanuApp::Common
