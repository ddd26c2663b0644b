#pragma once
// The posture figure of the adult guide: a round view that draws, from one detection result, the
// person's head, neck and shoulders inside a disc, tilted as the detection reports, with orange
// arcs on the ring and an arrow that point out a tilt or a too-close distance. It keeps a copy of
// the last result it was given and draws from that copy until the next one.

#include <QPixmap>
#include <QWidget>

#include "engine/FrameResult.h"
#include "widgets/PostureFigure.h"

class CircleView : public QWidget {
public:
    explicit CircleView(QWidget* parent = nullptr);
    ~CircleView() override;

    void setData(const FrameResult& result, bool tooClose);

    const FrameResult& result() const { return m_result; }
    bool tooClose() const { return m_tooClose; }
    int lastHeadRotation() const { return m_lastHeadRotation; }

    // The figure's 362 x 362 space, used directly as widget coordinates.
    static constexpr figure::Space kFigureSpace{362, {0, 0}};

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_background;
    figure::Pictures m_pictures;
    FrameResult m_result;
    bool m_tooClose = false;
    int m_lastHeadRotation = 0;
};
