#pragma once
// The posture figure of the guides: a round view that draws, from one detection result, the
// person's head, neck and shoulders inside a disc. It keeps a copy of the last result it was given
// and draws from that copy until the next one.

#include <QPixmap>
#include <QWidget>

#include "engine/FrameResult.h"

class CircleView : public QWidget {
public:
    explicit CircleView(QWidget* parent = nullptr);
    ~CircleView() override;

    void setData(const FrameResult& result, bool tooClose);

    const FrameResult& result() const { return m_result; }
    bool tooClose() const { return m_tooClose; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_background;
    FrameResult m_result;
    bool m_tooClose = false;
};
