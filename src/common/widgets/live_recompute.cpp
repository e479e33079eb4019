/*
 * Wires recomputing handlers to boxes and lists. Each onChange, onClick or onPick call wraps its
 * handler once with guarded, so every box in that call shares one running flag, and a change the
 * handler makes to those inputs does not start it again. Clicks on result boxes go through a
 * filter owned by the box. setTextAndNotify lets code rerun handlers even when the text stays the
 * same.
 */
#include "common/widgets/live_recompute.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <memory>

#include "common/widgets/line_box.h"

namespace korrimet {
namespace {

class ClickFilter : public QObject {
public:
    ClickFilter(QObject* parent, std::function<void()> handler) : QObject(parent), handler_(std::move(handler)) {}

protected:
    // A text computed anew as it stood leaves the box as the user has it, so
    // a double click or a drag still selects the number it recomputed.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonRelease) return false;
        // Held as a QPointer because the handler may delete the box; the caret goes back only if
        // the box still exists and its text is unchanged.
        const QPointer<QLineEdit> box = static_cast<QLineEdit*>(watched);
        const QString shown = box->text();
        const Caret caret = caretOf(box);
        handler_();
        if (box && box->text() == shown) putCaret(box, caret);
        return false;
    }

private:
    std::function<void()> handler_;
};

}  // namespace

std::function<void()> LiveRecompute::guarded(std::function<void()> handler) {
    // Shared by every copy of the returned lambda, so a nested call made while the handler runs
    // returns at once.
    auto running = std::make_shared<bool>(false);
    return [handler = std::move(handler), running] {
        if (*running) return;
        *running = true;
        handler();
        *running = false;
    };
}

LiveRecompute& LiveRecompute::onChange(std::initializer_list<QLineEdit*> inputs, std::function<void()> handler) {
    auto run = guarded(std::move(handler));
    for (QLineEdit* box : inputs) connect(box, &QLineEdit::textChanged, this, [run] { run(); });
    return *this;
}

LiveRecompute& LiveRecompute::onClick(std::initializer_list<QLineEdit*> results, std::function<void()> handler) {
    auto run = guarded(std::move(handler));
    for (QLineEdit* box : results) box->installEventFilter(new ClickFilter(box, run));
    return *this;
}

LiveRecompute& LiveRecompute::onPick(QComboBox* combo, std::function<void()> handler) {
    auto run = guarded(std::move(handler));
    connect(combo, &QComboBox::activated, this, [run] { run(); });
    return *this;
}

void setTextAndNotify(QLineEdit* box, const QString& text) {
    // An equal text would not change the box, so the signal is emitted by hand, and listeners
    // rerun either way.
    if (box->text() != text)
        box->setText(text);
    else
        emit box->textChanged(text);
}

}  // namespace korrimet
