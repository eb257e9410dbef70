#pragma once

#include <string>

#include "adverts/list/AdsCoreSchema.h"
#include "adverts/views/AdView.h"
#include "adverts/views/JavaAdHelper.h"

/// The body of the four views below: it passes every operation on to a Java helper.
class JavaAdView : public AdView {
public:
    /// What tells one view from the others.
    struct Traits;

    bool init(const std::string& adUnitId, const std::string& adId) override;
    bool init(const std::string& adUnitId, const std::string& adId, const std::string& isChildDirected) override;
    void loadAd() override;
    void disposeAd() override;
    void hideAd() override;
    bool isLoaded() const override { return true; }

protected:
    explicit JavaAdView(const Traits& traits);

private:
    void logInit() const;

    const Traits& traits_;
};

class AdmobAdView : public JavaAdView {
public:
    static AdmobAdView* create(const ZanuApp::Common::AdsCoreSchema& record);
    AdmobAdView();
};

class AdmobNativeAdView : public JavaAdView {
public:
    static AdmobNativeAdView* create(const ZanuApp::Common::AdsCoreSchema& record);
    AdmobNativeAdView();
};

class AdmobFullScreenAdView : public JavaAdView {
public:
    static AdmobFullScreenAdView* create(const ZanuApp::Common::AdsCoreSchema& record);
    AdmobFullScreenAdView();

    /// The only helper that can be asked.
    bool isLoaded() const override;
};

class KidozFullScreenAdView : public JavaAdView {
public:
    static KidozFullScreenAdView* create(const ZanuApp::Common::AdsCoreSchema& record);
    KidozFullScreenAdView();
};
