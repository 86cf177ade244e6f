#pragma once

#include "engine/ui/list_view.h"

namespace tess {

// A row of pages, each given the view's size, that comes to rest on one of them. Pages count from 0.
class PageView : public ListView {
public:
    explicit PageView(Size size = {});

    template <class T>
    T& addPage(const Ref<T>& page) {
        return pushItem(page);
    }
    void removeAllPages() { removeAllItems(); }
    int pageCount() { return itemCount(); }
    // The one that fills most of the view.
    int page() const;
    void scrollToPage(int page, double seconds = 0.35) { scrollToItem(page, seconds); }
    // Another page has come to fill most of the view.
    void onPageTurned(std::function<void(int page)> handler) { turnHandler_ = std::move(handler); }

protected:
    void arrange(bool force) override;
    void released(double speed) override;
    double wheelStep() const override { return viewLength(); }
    void animate(double seconds) override;
    void resized() override;
    Ref<Node> cloneSelf() const override { return make<PageView>(*this); }

private:
    int announcedPage_ = 0;
    Handler<int> turnHandler_;
};

}  // namespace tess
