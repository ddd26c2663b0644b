#pragma once
// A count from 0 to 60 as a blue arc on a grey ring, from 12 o'clock clockwise, 6 degrees a unit,
// in the square of the widget's smaller edge at its top-left. Its owner sets the count; a count
// outside 0..60 is kept but shows the grey ring alone.

#include <QWidget>

class CountdownRing : public QWidget {
    Q_OBJECT
public:
    explicit CountdownRing(QWidget* parent = nullptr);
    ~CountdownRing() override;

    void setValue(int value);
    int value() const { return m_count; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_count = 0;
    int m_side = 0;
    int m_ringWidth = 0;
};
