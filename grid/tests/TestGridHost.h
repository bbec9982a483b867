#pragma once
// A grid made of plain widgets, standing in for a window's picGrid, headers and scroll bar
// (and, for the main window's frames, the controls placed around the grid), so the frames
// and the views can be run and their drawing read back without the windows.
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QWidget>
#include <memory>
#include <vector>

#include "grid/GridHost.h"
#include "platform/Units.h"

template <class Base>
class TestGridHostOf : public Base {
public:
    explicit TestGridHostOf(int headers = 10) {
        surface_ = new QWidget(&client_);
        surface_->setGeometry(Px(3000), Px(1560), Px(3495), Px(1215));
        for (int i = 0; i < headers; ++i) {
            auto* h = new QWidget(surface_);
            h->setGeometry(Px(720 * i), 0, Px(615), Px(315));
            headers_.push_back(h);
        }
        scroll_ = new QScrollBar(Qt::Vertical, surface_);
        scroll_->setGeometry(Px(3240), 0, Px(255), Px(1215));
        scroll_->setRange(1, 1);
        const struct {
            const char* name;
            int left, top, width, height;
        } designed[] = {{"PictureBoxViewMenus", 3675, 1080, 4275, 405},
                        {"picStatusBar", 7680, 6360, 2775, 225},
                        {"LineBorder", 7665, 6360, 15, 225},
                        {"picTop", 3240, 480, 30000, 330},
                        {"picCalDayDown", 3000, 480, 315, 330},
                        {"picCalDayUp", 10560, 480, 315, 330},
                        {"picHelp", 10080, 30, 315, 240}};
        for (const auto& d : designed) {
            auto* w = new QWidget(&client_);
            w->setGeometry(Px(d.left), Px(d.top), Px(d.width), Px(d.height));
            controls_.insert(QString::fromLatin1(d.name), w);
        }
        auto* label = new QWidget(controls_.value(QStringLiteral("picTop")));
        label->setGeometry(Px(720), 0, Px(6825), Px(330));
        controls_.insert(QStringLiteral("LabelTop"), label);
        frame_ = {controls_.value(QStringLiteral("picStatusBar")),
                  controls_.value(QStringLiteral("LineBorder")),
                  controls_.value(QStringLiteral("picTop")),
                  label,
                  controls_.value(QStringLiteral("picHelp")),
                  controls_.value(QStringLiteral("picCalDayDown")),
                  controls_.value(QStringLiteral("picCalDayUp")),
                  controls_.value(QStringLiteral("PictureBoxViewMenus"))};
    }

    static int Px(int twips) { return platform::TwipsToPixels(twips); }

    QSize client{800, 560};  // pixels
    GridState state;
    QHash<int, QPixmap> headerPictures;
    int statusBarPlacements = 0;

    GridState& gridState() override { return state; }
    QWidget* gridSurface() override { return surface_; }
    QImage& gridCanvas() override {
        const QSize size = surface_->size().expandedTo(QSize(1, 1));
        if (canvas_.size() != size) {
            canvas_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
            canvas_.fill(Qt::white);
        }
        return canvas_;
    }
    void clearGrid() override { gridCanvas().fill(Qt::white); }
    int headerCount() const override { return int(headers_.size()); }
    QWidget* columnHeader(int index) override { return headers_.at(index); }
    void setHeaderPicture(int index, const QPixmap& picture) override {
        headerPictures.insert(index, picture);
    }
    QScrollBar* gridScroll() override { return scroll_; }
    // Each stash picture a plain field of its own colour, so a test can tell them apart.
    QPixmap stashPicture(const QString& name) const override {
        QPixmap p(name.startsWith(QLatin1String("picStashGridTitle")) ? QSize(1500, 19)
                                                                      : QSize(18, 18));
        p.fill(QColor::fromHsv(int(qHash(name) % 360), 200, 200));
        return p;
    }
    const MainFrameControls& frameControls() override { return frame_; }
    // A control placed around the grid, by its name in the main window.
    QWidget* windowControl(const QString& name) { return controls_.value(name); }
    QSize clientSize() const override { return client; }
    void placeStatusBar() override {
        ++statusBarPlacements;
        QWidget* bar = controls_.value(QStringLiteral("picStatusBar"));
        bar->setGeometry(0, client.height() - Px(300), client.width(), Px(300));
    }

    // The colour of a pixel of the grid's image.
    QColor At(int x, int y) { return gridCanvas().pixelColor(x, y); }
    // Twips geometry of a widget.
    static int LeftOf(const QWidget* w) { return w->x() * 15; }
    static int WidthOf(const QWidget* w) { return w->width() * 15; }

private:
    QWidget client_;
    QWidget* surface_ = nullptr;
    std::vector<QWidget*> headers_;
    QScrollBar* scroll_ = nullptr;
    QHash<QString, QWidget*> controls_;
    MainFrameControls frame_;
    QImage canvas_;
};

using TestGridHost = TestGridHostOf<MainGridHost>;
