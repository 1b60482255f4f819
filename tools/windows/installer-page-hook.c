// SPDX-License-Identifier: MIT
// Loaded into an installer by installer-pages.exe (a message hook), so as to
// read its page with the page's own fonts, which no other process can use.
// Asked by the message "installer-page" with the page's number N, it writes
// page-N.txt beside itself:
//   title TEXT                   the window's title
//   CLASS ID: TEXT               each visible control with a text
//   label X Y WIDTH HEIGHT       after a text label: its place on the screen
//   picture X Y WIDTH HEIGHT     an image's place on the screen
//   cut WIDTH HEIGHT IN W H      after a text that does not fit: the size it
//                                needs, drawn as the control draws it, and
//                                the size the control has
// A finish page's "run the program" box is cleared, so nothing starts.
#include <windows.h>
#include <stdio.h>
#include <wchar.h>

static HMODULE self;
static FILE *out;

static void put_utf8(const wchar_t *text)
{
    char buffer[8192];
    int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, buffer, sizeof buffer, NULL, NULL);
    if (n > 0)
        fputs(buffer, out);
}

static void put_place(const char *what, HWND control)
{
    RECT r;
    GetWindowRect(control, &r);
    fprintf(out, "%s %ld %ld %ld %ld\n", what, r.left, r.top, r.right - r.left, r.bottom - r.top);
}

// The room TEXT needs in CONTROL's font, against the control's client area,
// laid out as the control lays it out: word-wrapped where it wraps, and a
// check box's or radio button's text after its box (as wine's button control
// draws it: 12 px at 96 dpi and 1, then half a "0").
static void check_fit(HWND control, const wchar_t *cls, const wchar_t *text)
{
    LONG style = GetWindowLongW(control, GWL_STYLE);
    UINT format = DT_CALCRECT | DT_EXPANDTABS;
    RECT client;
    GetClientRect(control, &client);
    HDC dc = GetDC(control);
    HFONT font = (HFONT)SendMessageW(control, WM_GETFONT, 0, 0);
    HGDIOBJ old = SelectObject(dc, font ? (HGDIOBJ)font : GetStockObject(SYSTEM_FONT));
    int half_zero = 0, before = 0, after = 0;
    GetCharWidth32W(dc, L'0', L'0', &half_zero);
    half_zero /= 2;
    if (wcscmp(cls, L"Static") == 0) {
        LONG type = style & SS_TYPEMASK;
        format |= type == SS_LEFTNOWORDWRAP || type == SS_SIMPLE ? DT_SINGLELINE : DT_WORDBREAK;
        if (style & SS_NOPREFIX)
            format |= DT_NOPREFIX;
    } else {
        LONG type = style & BS_TYPEMASK;
        format |= style & BS_MULTILINE ? DT_WORDBREAK : DT_SINGLELINE;
        if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON
            || type == BS_3STATE || type == BS_AUTO3STATE)
            before = MulDiv(12, GetDeviceCaps(dc, LOGPIXELSX), 96) + 1 + half_zero;
        else if (type == BS_GROUPBOX)
            before = after = half_zero;
        else
            before = after = 2 * GetSystemMetrics(SM_CXEDGE); // a push button's edge and focus frame
    }
    int room = client.right - before - after;
    RECT need = {0, 0, room, 0};
    DrawTextW(dc, text, -1, &need, format);
    if (need.right > room || need.bottom > client.bottom)
        fprintf(out, "cut %ld %ld in %d %ld\n", need.right, need.bottom, room, client.bottom);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
}

static BOOL CALLBACK list_control(HWND control, LPARAM unused)
{
    (void)unused;
    wchar_t cls[64], text[4096];
    if (!IsWindowVisible(control) || !GetClassNameW(control, cls, 64))
        return TRUE;
    LONG style = GetWindowLongW(control, GWL_STYLE);
    if (wcscmp(cls, L"Static") == 0 && ((style & SS_TYPEMASK) == SS_BITMAP || (style & SS_TYPEMASK) == SS_ICON)) {
        if ((style & SS_TYPEMASK) == SS_BITMAP)
            put_place("picture", control);
        return TRUE;
    }
    if (wcsncmp(cls, L"RichEdit", 8) == 0) // the licence's whole text: not a label
        return TRUE;
    text[0] = 0;
    SendMessageW(control, WM_GETTEXT, 4096, (LPARAM)text);
    if (!text[wcsspn(text, L" ")])
        return TRUE;
    for (wchar_t *c = text; *c; ++c)
        if (*c == L'\r' || *c == L'\n')
            *c = L' ';
    put_utf8(cls);
    fprintf(out, " %ld: ", (long)GetDlgCtrlID(control));
    put_utf8(text);
    fputs("\n", out);
    if (wcscmp(cls, L"Static") == 0)
        put_place("label", control);
    if (wcscmp(cls, L"Static") == 0 || wcscmp(cls, L"Button") == 0) {
        SendMessageW(control, WM_GETTEXT, 4096, (LPARAM)text); // with its line breaks
        check_fit(control, cls, text);
    }
    if (wcscmp(cls, L"Button") == 0 && (style & BS_TYPEMASK) == BS_AUTOCHECKBOX
        && SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED)
        SendMessageW(control, BM_CLICK, 0, 0);
    return TRUE;
}

static void write_page(HWND top, int page)
{
    wchar_t path[MAX_PATH], done[MAX_PATH], title[1024];
    GetModuleFileNameW(self, path, MAX_PATH);
    *(wcsrchr(path, L'\\') + 1) = 0;
    swprintf(done, MAX_PATH, L"%lspage-%d.txt", path, page);
    wcscat(path, L"page.part");
    out = _wfopen(path, L"w");
    if (!out)
        return;
    GetWindowTextW(top, title, 1024);
    fputs("title ", out);
    put_utf8(title);
    fputs("\n", out);
    EnumChildWindows(top, list_control, 0);
    fclose(out);
    MoveFileW(path, done);
}

__declspec(dllexport) LRESULT CALLBACK installer_page_hook(int code, WPARAM remove, LPARAM message)
{
    static UINT asked;
    if (!asked)
        asked = RegisterWindowMessageW(L"installer-page");
    const MSG *m = (const MSG *)message;
    if (code == HC_ACTION && remove == PM_REMOVE && m->message == asked)
        write_page(m->hwnd, (int)m->wParam);
    return CallNextHookEx(NULL, code, remove, message);
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved)
{
    (void)reserved;
    if (reason == DLL_PROCESS_ATTACH)
        self = instance;
    return TRUE;
}
