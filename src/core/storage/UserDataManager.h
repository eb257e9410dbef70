#pragma once

#include "core/storage/UserDataManagerBase.h"

namespace ZanuApp::Common {

/// Keeps the facts that decide the rate-us and share-to-unlock features in the user settings, and records the ratings
/// and shares that the event hub reports.
class UserDataManager : public UserDataManagerBase {
public:
    static constexpr const char* UserSetting_appSharedOnFacebook = "appSharedOnFacebook";
    static constexpr const char* UserSetting_appRatedOnStore = "appRatedOnStore";
    // The platform sets these two to "false" once their locks have run out.
    static constexpr const char* kShowRateUsLocksKey = "showRateUsLocksOnQuizzes";
    static constexpr const char* kShowSocialLocksKey = "showSocialLocksOnQuizzes";

    static UserDataManager* getInstance();

    UserDataManager();

    /// Each of these three adds another pair of listeners, which stay for the rest of the run.
    bool initialize();
    void initEventListeners();
    void registerGlobalEvents();
    void deregisterGlobalEvents() {}

    void markAppRatedOnStore();
    void markAppSharedOnFacebook();
    bool getQuizUnlockOnShareSetting() const;
    void setQuizUnlockOnShareSetting(bool unlock);
    bool userEarnedUnlockingBySharing() const;
    bool hasRateUsOnQuizTiles() const;

    /// A lock that has run out counts as a share, or as a rating.
    bool hasUserSharedTheApp() override;
    bool hasUserRatedTheApp() override;
    bool hasUserGivenFeedbackAboutApp() override;
    bool hasUserGivenPositiveFeedbackAboutApp() override;
};

}  // namespace ZanuApp::Common
