#pragma once

#include <memory>
#include <string>

#include "framework/blocks/ViewBlock.h"
#include "framework/models/ModelBase.h"

namespace ZanuApp::Controls {

/// Joins a model and a view, and owns both. The nodes that it renders may outlive it.
class ControllerBase {
public:
    virtual ~ControllerBase() = default;

    virtual bool initialize() { return true; }
    // Every file is at hand, so these have nothing to wait for.
    virtual bool fetchAndRenderAsync() { return true; }
    virtual bool fetchAsync() { return true; }
    virtual bool renderAsync() { return true; }

    /// Has the view render the record, and keeps the node. Null without a view.
    virtual Engine::Node* render(const Storage::AnyObject& data) {
        node_ = view_ ? view_->render(data) : nullptr;
        return node_;
    }

    /// What was last rendered, for the caller to put on a scene.
    Engine::Node* node() const { return node_; }
    IViewBlock* view() const { return view_.get(); }
    ModelBase* model() const { return model_.get(); }
    const std::string& name() const { return name_; }

protected:
    /// Replaces the view and the model with new ones.
    template <class View, class Model, class... ModelArgs>
    void use(ModelArgs... arguments) {
        view_ = Engine::makePooled<View>();
        model_ = std::make_unique<Model>(arguments...);
    }
    void setName(std::string name) { name_ = std::move(name); }

private:
    Engine::Ptr<Engine::Node> node_;
    Engine::Ptr<ViewBlock> view_;
    std::unique_ptr<ModelBase> model_;
    std::string name_;
};

}  // namespace ZanuApp::Controls
