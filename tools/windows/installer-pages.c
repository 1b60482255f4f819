// SPDX-License-Identifier: MIT
// Walks an installer's (or uninstaller's) pages as a user would, pressing
// its default button on each. For every page it writes DIR\page-N.txt: each
// visible control's class and text, and after each text label a line
// "label X Y WIDTH HEIGHT", its place on the screen, for the picture to be
// read there (the label's font is the installer's, which no other process
// can measure with). Then it waits for DIR\page-N.png, the picture another
// process takes of the page, before it goes on; a finish page's "run the
// program" box is cleared first. It ends when the window closes.
// Usage: installer-pages.exe TITLE_PART DIR
#include <windows.h>
#include <stdio.h>
#include <wchar.h>

static const wchar_t *title_part;
static HWND found;

static BOOL CALLBACK find_top(HWND window, LPARAM unused)
{
    (void)unused;
    wchar_t title[256], cls[64];
    if (IsWindowVisible(window) && GetClassNameW(window, cls, 64) && wcscmp(cls, L"#32770") == 0
        && GetWindowTextW(window, title, 256) && wcsstr(title, title_part)) {
        found = window;
        return FALSE;
    }
    return TRUE;
}

static HWND inner_page(HWND top)
{
    for (HWND child = GetWindow(top, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t cls[64];
        if (IsWindowVisible(child) && GetClassNameW(child, cls, 64) && wcscmp(cls, L"#32770") == 0)
            return child;
    }
    return NULL;
}

static FILE *out;

static void put_utf8(const wchar_t *text)
{
    char buffer[8192];
    int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, buffer, sizeof buffer, NULL, NULL);
    if (n > 0)
        fputs(buffer, out);
}

static BOOL CALLBACK list_control(HWND control, LPARAM unused)
{
    (void)unused;
    wchar_t cls[64], text[4096];
    if (!IsWindowVisible(control) || !GetClassNameW(control, cls, 64))
        return TRUE;
    text[0] = 0;
    if (wcsncmp(cls, L"RichEdit", 8) != 0) // the licence's whole text: not a label
        GetWindowTextW(control, text, 4096);
    for (wchar_t *c = text; *c; ++c)
        if (*c == L'\r' || *c == L'\n')
            *c = L' ';
    put_utf8(cls);
    fprintf(out, " %ld: ", (long)GetDlgCtrlID(control));
    put_utf8(text);
    LONG type = GetWindowLongW(control, GWL_STYLE) & SS_TYPEMASK;
    if (text[wcsspn(text, L" ")] && wcscmp(cls, L"Static") == 0
        && (type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT || type == SS_LEFTNOWORDWRAP || type == SS_SIMPLE)) {
        RECT r;
        GetWindowRect(control, &r);
        fprintf(out, "\nlabel %ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
    } else {
        fputs("\n", out);
    }
    // A finish page's "run the program" box: left clear, so nothing starts.
    if (wcscmp(cls, L"Button") == 0 && (GetWindowLongW(control, GWL_STYLE) & 0xf) == BS_AUTOCHECKBOX
        && SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED)
        SendMessageW(control, BM_CLICK, 0, 0);
    return TRUE;
}

int wmain(int argc, wchar_t **argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: installer-pages.exe TITLE_PART DIR\n");
        return 2;
    }
    title_part = argv[1];
    for (int waited = 0; !found; waited += 100) {
        if (waited > 60000) {
            fprintf(stderr, "no window titled like the installer\n");
            return 1;
        }
        EnumWindows(find_top, 0);
        Sleep(100);
    }
    HWND top = found, seen = NULL;
    int page = 0;
    for (int waited = 0; IsWindow(top); waited += 100) {
        HWND inner = inner_page(top);
        HWND next = GetDlgItem(top, IDOK);
        if (!inner || inner == seen || !IsWindowEnabled(next)) {
            if (waited > 180000) {
                fprintf(stderr, "page %d never came\n", page + 1);
                return 1;
            }
            Sleep(100); // a page on its way, or one still at work
            continue;
        }
        Sleep(500); // drawn
        seen = inner;
        ++page;
        wchar_t path[MAX_PATH];
        swprintf(path, MAX_PATH, L"%ls\\page-%d.txt.part", argv[2], page);
        out = _wfopen(path, L"w");
        if (!out)
            return 1;
        list_control(top, 0);
        EnumChildWindows(top, list_control, 0);
        fclose(out);
        wchar_t done[MAX_PATH];
        swprintf(done, MAX_PATH, L"%ls\\page-%d.txt", argv[2], page);
        MoveFileW(path, done);
        swprintf(path, MAX_PATH, L"%ls\\page-%d.png", argv[2], page);
        for (int waited = 0; GetFileAttributesW(path) == INVALID_FILE_ATTRIBUTES; waited += 100) {
            if (waited > 30000) {
                fprintf(stderr, "no picture of page %d\n", page);
                return 1;
            }
            Sleep(100);
        }
        PostMessageW(top, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)next);
    }
    return 0;
}
