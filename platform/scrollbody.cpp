#include "platform/scrollbody.h"

#include <QBoxLayout>
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

namespace {

class ScrollBody : public QScrollArea {
public:
    explicit ScrollBody(QWidget *parent) : QScrollArea(parent)
    {
        setObjectName(QStringLiteral("ScrollBody"));
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    }
    // The whole content and room for the vertical scroll bar, so the window opens without
    // scrolling wherever the screen allows it.
    QSize sizeHint() const override
    {
        if (!widget())
            return QScrollArea::sizeHint();
        const int frame = 2 * frameWidth();
        const QSize content = widget()->sizeHint().expandedTo(widget()->minimumSizeHint());
        return QSize(content.width() + frame + verticalScrollBar()->sizeHint().width(), content.height() + frame);
    }
    // The content's fields are added after the body is made: a change of its layout is a
    // change of the body's size, which the window's layout must hear of before it sizes
    // the window.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o == widget() && e->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::eventFilter(o, e);
    }
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::Polish)
            updateGeometry();
        return QScrollArea::event(e);
    }
    // Narrower than its content it does not become: only the height gives way.
    QSize minimumSizeHint() const override
    {
        if (!widget())
            return QScrollArea::minimumSizeHint();
        const int frame = 2 * frameWidth();
        return QSize(widget()->minimumSizeHint().width() + frame + verticalScrollBar()->sizeHint().width(),
                     std::min(widget()->minimumSizeHint().height() + frame, 120));
    }
};

} // namespace

QScrollArea *makeScrollBody(QWidget *content, QWidget *parent)
{
    auto *body = new ScrollBody(parent);
    body->setWidget(content);
    return body;
}

QScrollArea *scrollAboveButtons(QBoxLayout *layout, int keep)
{
    QWidget *window = layout->parentWidget();
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("ScrollContent"));
    auto *inner = new QVBoxLayout(content);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(layout->spacing());
    const int moved = std::max(0, layout->count() - keep);
    for (int i = 0; i < moved; ++i) {
        QLayoutItem *item = layout->takeAt(0);
        if (QWidget *w = item->widget()) {
            inner->addWidget(w, 0, item->alignment());
            delete item;
        } else if (QLayout *l = item->layout()) {
            l->setParent(nullptr);
            inner->addLayout(l);
        } else if (item->spacerItem()) {
            inner->addItem(item);
        } else {
            delete item;
        }
    }
    QScrollArea *body = makeScrollBody(content, window);
    layout->insertWidget(0, body, 1);
    return body;
}
