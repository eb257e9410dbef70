#pragma once

#include "engine/render/ColorLayer.h"
#include "framework/ControlBase.h"
#include "framework/blocks/IViewBlock.h"

namespace ZanuApp::Controls {

/// A view block that is a layer itself, transparent until it is rendered. Rendering twice adds to what is there.
class ViewBlock : public ControlBase, public IViewBlock, public Engine::ColorLayer {
public:
    Node* render(const Storage::AnyObject& /*data*/) override { return paintWhite(0); }

protected:
    /// Answers the layer.
    Node* paintWhite(std::uint8_t opacity) {
        setColor(Engine::kWhite);
        setOpacity(opacity);
        return this;
    }

    /// Hands the record to the block's typed `render`. Without a record the layer stays as it is.
    template <class Record, class Block>
    static Node* renderAs(Block& block, const Storage::AnyObject& data) {
        const auto record = data.as<Record>();
        return record ? block.render(*record) : &block;
    }
};

}  // namespace ZanuApp::Controls
