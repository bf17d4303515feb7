#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace rt {

/// Shows its children, the last one on top. It owns those given to `add` and `make`, wherever
/// they are shown later, and only borrows those given to `addChild`.
class Container : public DisplayObject {
public:
    ~Container() override;

    /// What lies outside is neither drawn nor hit. In the container's own coordinates.
    std::optional<Rect> clipRect;

    template <class T>
    T& add(std::unique_ptr<T> child) {
        T& result = *child;
        adopt(std::move(child));
        return result;
    }

    template <class T, class... Args>
    T& make(Args&&... args) {
        return add(std::make_unique<T>(std::forward<Args>(args)...));
    }

    /// Shows `child` on top, taking it from wherever it was shown.
    void addChild(DisplayObject& child) { addChildAt(child, children_.size()); }
    void addChildAt(DisplayObject& child, std::size_t index);

    const std::vector<DisplayObject*>& children() const { return children_; }
    Rect bounds() const override;

    /// Takes `object` away from the container that owns it; null when none does.
    static std::unique_ptr<DisplayObject> disown(DisplayObject& object);

protected:
    void draw(DrawList& list, const DrawState& state) const override;
    DisplayObject* hitTestLocal(Point point) override;

private:
    friend class DisplayObject;

    void adopt(std::unique_ptr<DisplayObject> child);
    void announceAddedToStage() final;

    std::vector<DisplayObject*> children_;
    std::vector<std::unique_ptr<DisplayObject>> owned_;
};

}  // namespace rt
