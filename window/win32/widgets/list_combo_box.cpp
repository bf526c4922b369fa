#include "widgets/list_combo_box.h"

#include "dpi.h"
#include "drop_down_list.h"
#include "gbk.h"

namespace kavelo {

HWND create_list_combo_box(HWND parent, const Record& record, HFONT font, HINSTANCE instance) {
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_NOINTEGRALHEIGHT;
    if (record.has(flag_focus)) style |= WS_TABSTOP;
    // A combo box's height is that of field and open list together.
    const int open_height = record.open_height > 0 ? record.open_height : record.height;
    HWND combo = CreateWindowExW(0, L"COMBOBOX", L"", style, record.left, record.top, record.width,
                                 open_height, parent, nullptr, instance, nullptr);
    if (combo == nullptr) return nullptr;
    for (const Text& item : record.items)
        SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(from_gbk(item).c_str()));
    fit_list_combo_box(combo, record, font);
    select_combo_item(combo, record.selected);
    return combo;
}

void fit_list_combo_box(HWND combo, const Record& record, HFONT font) {
    SendMessageW(combo, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    const int open_height = record.open_height > 0 ? record.open_height : record.height;
    // The field as tall as the description says.
    const auto closed_height = [combo] {
        RECT closed{};
        GetWindowRect(combo, &closed);
        return closed.bottom - closed.top;
    };
    const LRESULT field = SendMessageW(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
    LRESULT wanted = field + (record.height - closed_height());
    // Wine makes the field 2 pixels taller than asked: a second request
    // corrects by what the first one missed.
    for (int attempt = 0; attempt < 2 && field > 0 && wanted > 0; ++attempt) {
        const int missed = record.height - closed_height();
        if (missed == 0) break;
        if (attempt > 0) wanted += missed;
        SendMessageW(combo, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), wanted);
    }
    // The list's height follows from the control's height and the field's,
    // so the height is given again now that the field is settled.
    SetWindowPos(combo, nullptr, 0, 0, record.width, open_height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // List rows as the core makes them from the height the system gives the
    // font's rows. (Wine's combo box passes the height on to its list only
    // when owner-drawn.)
    if (const LRESULT font_row = SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0); font_row > 0) {
        const int row = list_row_height(static_cast<int>(font_row));
        SendMessageW(combo, CB_SETITEMHEIGHT, 0, row);
        if (HWND list = combo_list_of(combo);
            list != nullptr && SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0) != row)
            SendMessageW(list, LB_SETITEMHEIGHT, 0, row);
    }
    // At 96 DPI the list is the description's own, its last row nearly whole
    // (15 of 17 pixels); scaled, the rounded heights cut the row in half.
    if (window_dpi(combo) != kBaseDpi)
        show_whole_rows(combo, record.width, open_height - closed_height());
}

void show_whole_rows(HWND combo, int width, int list_height) {
    HWND list = combo_list_of(combo);
    if (list == nullptr) return;
    const auto row = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
    RECT outer{};
    RECT inside{};
    GetWindowRect(list, &outer);
    GetClientRect(list, &inside);
    const int frame = (outer.bottom - outer.top) - inside.bottom;
    if (row <= 0 || frame < 0 || list_height < frame + row) return;
    // The scaled height seldom holds whole rows: the list ends after the last
    // row that fits, as the core counts the rows it shows.
    const int whole = frame + rows_shown(list_height, frame, row) * row;
    RECT field{};
    GetWindowRect(combo, &field);
    SetWindowPos(combo, nullptr, 0, 0, width, (field.bottom - field.top) + whole,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND combo_list_of(HWND combo) {
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    return GetComboBoxInfo(combo, &info) != FALSE ? info.hwndList : nullptr;
}

void select_combo_item(HWND combo, int index) {
    const LRESULT count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
    const int chosen = index >= 0 && index < count ? index : -1;
    SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(chosen), 0);
    // Wine's list keeps its caret on the item chosen before, and its keys
    // then start from there: with nothing chosen they start at the top.
    if (chosen < 0)
        if (HWND list = combo_list_of(combo); list != nullptr)
            SendMessageW(list, LB_SETCARETINDEX, 0, FALSE);
}

}  // namespace kavelo
