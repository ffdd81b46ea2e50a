// SPDX-License-Identifier: GPL-3.0-or-later
#include "webform.h"

#include "imports.h"

#include "form/events.h"

namespace web {

namespace {

int number(Control control) { return static_cast<int>(control); }

// Maps a key array to its page control: Grades goes to Text4, and any other array goes to Text5.
Control controlOf(KeyArray array)
{
    return array == KeyArray::Grades ? Control::Text4 : Control::Text5;
}

// Reads in two steps. skalixText returns the text's length, and the string is sized to it.
// skalixCopyText then fills that buffer. It takes no control or index, so it copies whatever the
// call just before fetched, and the two calls must stay in this order.
std::string textOf(Control control, int index = 0)
{
    std::string text(std::size_t(skalixText(number(control), index)), '\0');
    skalixCopyText(text.data());
    return text;
}

void setTextOf(Control control, int index, const std::string &text)
{
    // Passes a pointer plus a byte count, so the text needs no terminating zero.
    skalixSetText(number(control), index, text.data(), int(text.size()));
}

} // namespace

std::string WebForm::maximumText() const { return textOf(Control::Text1); }

std::string WebForm::achievedText() const { return textOf(Control::Text2); }

std::string WebForm::resultText() const { return textOf(Control::Text3); }

void WebForm::setResultText(const std::string &text) { setTextOf(Control::Text3, 0, text); }

// A field's text set by a script raises no event in a page.
void WebForm::setPointsText(PointsField field, const std::string &text)
{
    // Maximum is Text1; any other field is Text2.
    const Control control = field == PointsField::Maximum ? Control::Text1 : Control::Text2;
    // The event code gets the old and new text and decides what to write. The lambda captures the
    // control by value to do the writing.
    events::writePoints(*this, field, textOf(control), text,
                        [control](const std::string &written) { setTextOf(control, 0, written); });
}

std::string WebForm::keyText(KeyArray array, int index) const
{
    return textOf(controlOf(array), index);
}

void WebForm::setKeyText(KeyArray array, int index, const std::string &text)
{
    setTextOf(controlOf(array), index, text);
}

bool WebForm::isKeyFieldVisible(KeyArray array, int index) const
{
    return skalixVisible(number(controlOf(array)), index) != 0;
}

void WebForm::setKeyFieldVisible(KeyArray array, int index, bool visible)
{
    skalixSetVisible(number(controlOf(array)), index, visible);
}

void WebForm::setKeyLabelVisible(int index, bool visible)
{
    skalixSetVisible(number(Control::Label8), index, visible);
}

void WebForm::focusKeyField(KeyArray array, int index)
{
    skalixFocus(number(controlOf(array)), index);
}

// Runs the same handler a change to the achieved points would.
void WebForm::evaluate() { events::pointsChanged(*this, PointsField::Achieved); }

void WebForm::announce(const std::string &words)
{
    skalixAnnounce(words.data(), int(words.size()));
}

void WebForm::closeWindow() { skalixEnd(); }

void WebForm::showMessage(const std::string &text) { skalixMessage(text.data(), int(text.size())); }

} // namespace web
