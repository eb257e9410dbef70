#pragma once

#include "core/util/FileUtils.h"
#include "framework/controllers/ControllerBase.h"

namespace ZanuApp::Controls {

/// A controller whose `initialize` renders the page file that its page id names. Set the id first.
class PageControllerBase : public ControllerBase {
public:
    const std::string& pageId() const { return pageId_; }
    void setPageId(std::string pageId) { pageId_ = std::move(pageId); }

protected:
    /// Nothing for an id that would lead out of the folder of pages.
    Storage::AnyObject fetchPage() const {
        if (!Common::FileUtils::isPlainId(pageId_)) {
            return {};
        }
        return model()->fetchData({.localPath = "json/pages/" + pageId_ + ".json"});
    }

private:
    std::string pageId_;
};

}  // namespace ZanuApp::Controls
