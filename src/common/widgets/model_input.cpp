#include "common/widgets/model_input.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVariant>

#include "common/widgets/qt_text.h"
#include "common/widgets/tool_window.h"

namespace korrimet {

QLineEdit* modelField(FormBuilder& frame, int index, int column, int row, const QString& label,
                      const QString& text) {
    const int left = column == 0 ? 120 : 4800, top = 330 + row * 480;
    QLabel* l = frame.label(QStringLiteral("Label%1").arg(index), label, left, top + 30, 3300, 300);
    QLineEdit* box = frame.textBox(QStringLiteral("Text%1").arg(index), left + 3300, top, 1080, 330, text);
    l->setBuddy(box);
    return box;
}

namespace {

QString withoutClosingMarks(QString name) {
    name = name.trimmed();
    static const QString marks = QStringLiteral("：:=＝ ");
    while (!name.isEmpty() && marks.contains(name.back())) name.chop(1);
    return name.trimmed();
}

// What a label or a button shows, without its mnemonic's mark.
QString captionOf(const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) return QString(button->text()).remove(u'&');
    return {};
}

// Of the captions beside box `b`, the one in front of it on its row.
const QWidget* inFront(const QList<QWidget*>& captions, const QRect& b) {
    const QWidget* best = nullptr;
    for (const QWidget* w : captions) {
        const QRect g = w->geometry();
        const int middle = g.center().y();
        if (captionOf(w).trimmed().isEmpty() || middle < b.top() - 4 || middle > b.bottom() + 4) continue;
        if (g.right() > b.left() + 8) continue;
        if (!best || g.right() > best->geometry().right()) best = w;
    }
    return best;
}

// Of the captions beside box `b`, the one right above it.
const QWidget* above(const QList<QWidget*>& captions, const QRect& b) {
    const QWidget* best = nullptr;
    for (const QWidget* w : captions) {
        const QRect g = w->geometry();
        if (captionOf(w).trimmed().isEmpty() || g.bottom() > b.top() + 4 || g.bottom() < b.top() - 60) continue;
        if (g.right() < b.left() || g.left() > b.right()) continue;
        if (!best || g.bottom() > best->geometry().bottom()) best = w;
    }
    return best;
}

template <class W>
QList<QWidget*> siblings(const QWidget* parent) {
    QList<QWidget*> found;
    if (parent)
        for (W* w : parent->findChildren<W*>(Qt::FindDirectChildrenOnly)) found << w;
    return found;
}

}  // namespace

QString inputName(const QWidget* box) {
    const QVariant own = box->property("inputName");
    if (own.isValid()) return own.toString();
    for (const QLabel* label : box->window()->findChildren<QLabel*>())
        if (label->buddy() == box && !label->text().trimmed().isEmpty()) return withoutClosingMarks(label->text());
    // The label in front of the box on its row, else the one right above it,
    // else a button in front of it, else the title of the frame it stands in.
    const QWidget* parent = box->parentWidget();
    const QRect b = box->geometry();
    const QList<QWidget*> labels = siblings<QLabel>(parent);
    const QWidget* best = inFront(labels, b);
    if (!best) best = above(labels, b);
    if (!best) best = inFront(siblings<QPushButton>(parent), b);
    if (best) return withoutClosingMarks(captionOf(best));
    if (const auto* frame = qobject_cast<const QGroupBox*>(parent); frame && !frame->title().trimmed().isEmpty())
        return withoutClosingMarks(frame->title());
    return box->objectName();
}

}  // namespace korrimet
