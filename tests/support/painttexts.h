/*
 * A QPainter opened on Device draws through its Engine, which drops shapes, images and state
 * changes and appends one entry per text item, in painting order. Sizes and resolution come from
 * metric(), which Qt asks when it lays out text. Entries pile up over all painters used on one
 * Device, so a fresh one is needed to see a single painting alone.
 */
#pragma once
// A paint device that keeps the texts painted on it, with where they were
// painted: what a delegate or a widget really wrote (cut with an ellipsis or
// not) is checked without reading pixels.

#include <QtGui/QGuiApplication>
#include <QtGui/QPaintDevice>
#include <QtGui/QScreen>
#include <QtGui/QPaintEngine>
#include <QtGui/QTextItem>

#include <vector>

namespace PaintTexts {

struct Painted
{
    QString strText;
    // The baseline start in the painter's own coordinates: after translate(10, 0), a text drawn at
    // x 5 is kept with x 5, not 15.
    QPointF at;
};

class Engine : public QPaintEngine
{
public:
    // Claiming every feature keeps QPainter from emulating some of them, which could turn calls
    // into other primitives.
    Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    std::vector<Painted> texts;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    // Clipping is ignored too, so a text outside the clip is still kept.
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawRects(const QRect*, int) override {}
    void drawRects(const QRectF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPoints(const QPointF*, int) override {}
    // One drawText() call may arrive as several items, for instance one per line.
    void drawTextItem(const QPointF& p, const QTextItem& item) override { texts.push_back({item.text(), p}); }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    Type type() const override { return QPaintEngine::User; }
};

class Device : public QPaintDevice
{
public:
    explicit Device(const QSize& size = QSize(2000, 2000)) : m_size(size) {}
    ~Device() override = default;
    QPaintEngine* paintEngine() const override { return &m_engine; }
    const std::vector<Painted>& Texts() const { return m_engine.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        case PdmWidthMM:
        case PdmHeightMM: return 500;
        // The screen's, so that texts measure as on the widget itself.
        case PdmDpiX:
        // Needs a running QGuiApplication with a screen.
        case PdmPhysicalDpiX: return qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchX());
        case PdmDpiY:
        case PdmPhysicalDpiY: return qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
        case PdmDevicePixelRatio: return 1;
        // Qt divides this by the same scale, giving a ratio of 1.0.
        case PdmDevicePixelRatioScaled: return 1 * int(QPaintDevice::devicePixelRatioFScale());
        case PdmDepth: return 32;
        case PdmNumColors: return 0x7fffffff;
        default: return 0;
        }
    }

private:
    QSize m_size;
    // Mutable because paintEngine() is const but hands out a non-const pointer.
    mutable Engine m_engine;
};

} // namespace PaintTexts
