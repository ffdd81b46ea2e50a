// SPDX-License-Identifier: GPL-3.0-or-later
#include "memoryform.h"

#include "controltable.h"
#include "events.h"

#include <algorithm>

namespace {

// The array and index of a key field's or label's name: "Text4(3)" gives
// "Text4" and 3.
std::optional<std::pair<std::string, int>> element(const std::string &name)
{
    const std::size_t open = name.find('(');
    if (open == std::string::npos)
        return std::nullopt;
    // The name's part before '(' becomes the array, and stoi reads the digits after it, stopping
    // at ')'. For example, "Text4(3)" gives "Text4" and 3. If no digits follow the '(', stoi
    // throws std::invalid_argument.
    return std::pair{name.substr(0, open), std::stoi(name.substr(open + 1))};
}

// The control's row in the control table, as the window starts it.
const controls::ControlSpec *startOf(const std::string &name)
{
    const std::vector<controls::ControlSpec> &table = controls::controlTable();
    const auto found = std::find_if(table.begin(), table.end(),
                                    [&name](const auto &control) { return control.name == name; });
    // Linear search. The pointer stays valid for the program's life because the table is a
    // function-local static.
    return found == table.end() ? nullptr : &*found;
}

} // namespace

MemoryForm::MemoryForm()
{
    maximum = text("Text1");
    achieved = text("Text2");
    // Grade mode is the start state, as the control table has it: Text5 fields and MSS labels
    // start hidden.
    setMode(KeyArray::Grades);
}

std::string MemoryForm::text(const std::string &name) const
{
    if (name == "Text1")
        return maximum;
    if (name == "Text2")
        return achieved;
    if (name == "Text3")
        return result;
    // Key fields come from the arrays, and .at throws std::out_of_range on an index past their
    // ends. Names the logic never writes fall through to the table's start caption. For example,
    // "Label7" gives "Erreichte Note", and an unknown name gives an empty string.
    if (const auto array = element(name)) {
        if (array->first == "Text4")
            return grades.at(std::size_t(array->second));
        if (array->first == "Text5")
            return mss.at(std::size_t(array->second));
    }
    const controls::ControlSpec *start = startOf(name);
    return start ? start->caption : std::string();
}

bool MemoryForm::visible(const std::string &name) const
{
    // "Text6(0)" has a '(' but no array of its own here, so it falls through to the table row and
    // reads true. An unknown name reads false.
    if (const auto array = element(name)) {
        const auto index = std::size_t(array->second);
        if (array->first == "Text4")
            return gradeVisible.at(index);
        if (array->first == "Text5")
            return mssVisible.at(index);
        if (array->first == "Label8")
            return labelVisible.at(index);
    }
    const controls::ControlSpec *start = startOf(name);
    return start && start->visible;
}

std::string MemoryForm::focusedName() const
{
    if (!focus)
        return {};
    // For example, a focus of {Mss, 2} gives "Text5(2)".
    return controls::elementName(focus->first == KeyArray::Grades ? "Text4" : "Text5",
                                 focus->second);
}

// The mode switch runs through this object's overrides, so it sets the flags and the key texts
// held here.
void MemoryForm::setMode(KeyArray visible) { keytable::switchToMode(*this, visible); }

std::string MemoryForm::keyText(KeyArray array, int index) const
{
    return array == KeyArray::Grades ? grades.at(std::size_t(index)) : mss.at(std::size_t(index));
}

void MemoryForm::setKeyText(KeyArray array, int index, const std::string &text)
{
    (array == KeyArray::Grades ? grades.at(std::size_t(index)) : mss.at(std::size_t(index))) = text;
}

bool MemoryForm::isKeyFieldVisible(KeyArray array, int index) const
{
    return array == KeyArray::Grades ? gradeVisible.at(std::size_t(index))
                                     : mssVisible.at(std::size_t(index));
}

void MemoryForm::setKeyFieldVisible(KeyArray array, int index, bool visible)
{
    (array == KeyArray::Grades ? gradeVisible.at(std::size_t(index))
                               : mssVisible.at(std::size_t(index))) = visible;
}

void MemoryForm::setKeyLabelVisible(int index, bool visible)
{
    labelVisible.at(std::size_t(index)) = visible;
}

void MemoryForm::setPointsText(PointsField field, const std::string &text)
{
    // A reference to the member the field names, so that the store lambda writes that member.
    // Writing "100" while the maximum is already "100" changes nothing and runs no evaluation.
    std::string &points = field == PointsField::Maximum ? maximum : achieved;
    events::writePoints(*this, field, points, text,
                        [&points](const std::string &written) { points = written; });
}

void MemoryForm::evaluate()
{
    // The count lets a test tell a command-driven evaluation apart from one run by a typed change.
    ++evaluations;
    events::pointsChanged(*this, PointsField::Achieved);
}
