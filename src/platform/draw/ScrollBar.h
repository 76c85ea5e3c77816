#pragma once

#include <QPointer>
#include <QRectF>
#include <QScrollBar>
#include <functional>

class QWidget;

namespace draw {

// A scroll bar with the members the drawing classes set: range, value, changes, visibility and
// a placement in the millimetres of the picture box it lies on. This base keeps the values
// (headless use and tests); PictureScrollBar puts them on a real scroll bar.
//
// As with the classic control, a value outside Min to Max is refused with error 380; changing
// the range moves the value into it. A large or small change below 1 counts as 1.
class ScrollBar {
public:
    ScrollBar() = default;
    virtual ~ScrollBar();
    ScrollBar(const ScrollBar&) = delete;
    ScrollBar& operator=(const ScrollBar&) = delete;

    int Min() const { return min_; }
    void setMin(int value);
    int Max() const { return max_; }
    void setMax(int value);
    int Value() const { return value_; }
    void setValue(int value);
    int LargeChange() const { return largeChange_; }
    void setLargeChange(int value);
    int SmallChange() const { return smallChange_; }
    void setSmallChange(int value);
    bool Visible() const { return visible_; }
    void setVisible(bool visible);

    // Left, top, width and height in the millimetres of the picture box.
    void place(double leftMm, double topMm, double widthMm, double heightMm);
    QRectF placement() const { return placement_; }

protected:
    // After any change made through these members.
    virtual void changed() {}
    // A value change from outside (the user moving the real bar), without calling changed().
    void takeValue(int value);

private:
    int min_ = 0;
    int max_ = 32767;
    int value_ = 0;
    int largeChange_ = 1;
    int smallChange_ = 1;
    bool visible_ = true;
    QRectF placement_;
};

// A real horizontal or vertical scroll bar on a picture box (PictureBox, 3.78 pixels per mm).
// When the user moves it, the change handler runs with the new value; values set through the
// members above do not call it.
class PictureScrollBar : public ScrollBar {
public:
    enum class Orientation { Horizontal, Vertical };
    PictureScrollBar(QWidget* pictureBox, Orientation orientation);
    ~PictureScrollBar() override;

    void setChangeHandler(std::function<void(int)> handler) { onChange_ = std::move(handler); }
    QScrollBar* widget() const { return bar_; }

protected:
    void changed() override;

private:
    QPointer<QScrollBar> bar_; // a child of the picture box, deleted with this object
    bool syncing_ = false;
    std::function<void(int)> onChange_;
};

} // namespace draw
