// SPDX-License-Identifier: MIT
// Walks an installer's (or uninstaller's) pages as a user would, pressing
// its default button on each. Every page is read in the installer's own
// process by installer-page-hook.dll, which lies in DIR and writes
// DIR\page-N.txt there (see it for what that holds). Then it waits for
// DIR\page-N.png, the picture another process takes of the page, before it
// goes on. It ends when the window closes.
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
    wchar_t path[MAX_PATH];
    swprintf(path, MAX_PATH, L"%ls\\installer-page-hook.dll", argv[2]);
    HMODULE hook = LoadLibraryW(path);
    HOOKPROC reader = hook ? (HOOKPROC)(void *)GetProcAddress(hook, "installer_page_hook") : NULL;
    if (!reader || !SetWindowsHookExW(WH_GETMESSAGE, reader, hook, GetWindowThreadProcessId(top, NULL))) {
        fprintf(stderr, "the page reader could not be hooked in: error %lu\n", GetLastError());
        return 1;
    }
    UINT ask = RegisterWindowMessageW(L"installer-page");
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
        if (inner_page(top) != inner)
            continue; // a page that passed on by itself, as a finished list before the finish page
        seen = inner;
        ++page;
        PostMessageW(top, ask, (WPARAM)page, 0);
        swprintf(path, MAX_PATH, L"%ls\\page-%d.txt", argv[2], page);
        for (int waited = 0; GetFileAttributesW(path) == INVALID_FILE_ATTRIBUTES; waited += 100) {
            if (waited > 30000) {
                fprintf(stderr, "page %d was not read\n", page);
                return 1;
            }
            Sleep(100);
        }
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
