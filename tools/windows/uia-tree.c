// SPDX-License-Identifier: MIT
// A UI Automation client, as a Windows screen reader is one: finds the
// window titled by its argument and prints each element below it, a line
// each, depth first: its depth, control type id and name, then what the
// element's states read as (toggle, selection, value, invokable, focus),
// or the error a read gave. With a second argument, invokes the button of
// that name. Each call is named on standard error before it is made, so
// that a call that never returns is known.
// Usage: uia-tree.exe TITLE [BUTTON]
#define COBJMACROS
#include <windows.h>
#include <ole2.h>
#include <uiautomation.h>
#include <uiautomationclient.h>
#include <stdio.h>

static IUIAutomation *automation;
static IUIAutomationCondition *everything;

static const char *utf8(const wchar_t *text)
{
    static char buffers[2][4096];
    static int next;
    char *buffer = buffers[next++ % 2];
    buffer[0] = 0;
    if (text)
        WideCharToMultiByte(CP_UTF8, 0, text, -1, buffer, sizeof buffers[0], NULL, NULL);
    return buffer;
}

static void calling(const char *call)
{
    fprintf(stderr, "calling %s\n", call);
    fflush(stderr);
}

static void print_states(IUIAutomationElement *element)
{
    static const struct {
        PROPERTYID id;
        const char *name;
    } states[] = {
        {UIA_ToggleToggleStatePropertyId, "toggle"},
        {UIA_SelectionItemIsSelectedPropertyId, "selected"},
        {UIA_ValueValuePropertyId, "value"},
        {UIA_IsInvokePatternAvailablePropertyId, "invokable"},
        {UIA_HasKeyboardFocusPropertyId, "focused"},
    };
    for (size_t i = 0; i < sizeof states / sizeof states[0]; ++i) {
        VARIANT v;
        VariantInit(&v);
        calling("GetCurrentPropertyValue");
        const HRESULT hr = IUIAutomationElement_GetCurrentPropertyValue(element, states[i].id, &v);
        if (FAILED(hr))
            printf("\t%s:error 0x%08lx", states[i].name, (unsigned long)hr);
        else if (V_VT(&v) == VT_I4)
            printf("\t%s=%ld", states[i].name, (long)V_I4(&v));
        else if (V_VT(&v) == VT_BOOL)
            printf("\t%s=%d", states[i].name, V_BOOL(&v) ? 1 : 0);
        else if (V_VT(&v) == VT_BSTR)
            printf("\t%s=%s", states[i].name, utf8(V_BSTR(&v)));
        VariantClear(&v);
    }
}

static void invoke(IUIAutomationElement *element)
{
    IUnknown *pattern = NULL;
    calling("GetCurrentPattern(Invoke)");
    HRESULT hr = IUIAutomationElement_GetCurrentPattern(element, UIA_InvokePatternId, &pattern);
    if (SUCCEEDED(hr) && pattern) {
        calling("Invoke");
        hr = IUIAutomationInvokePattern_Invoke((IUIAutomationInvokePattern *)pattern);
        IUnknown_Release(pattern);
    }
    printf("invoked: 0x%08lx\n", (unsigned long)hr);
}

static void walk(IUIAutomationElement *element, int depth, const wchar_t *button)
{
    BSTR name = NULL;
    CONTROLTYPEID type = 0;
    calling("get_CurrentName");
    IUIAutomationElement_get_CurrentName(element, &name);
    calling("get_CurrentControlType");
    IUIAutomationElement_get_CurrentControlType(element, &type);
    printf("%d\t%d\t%s", depth, (int)type, utf8(name));
    print_states(element);
    printf("\n");
    fflush(stdout);
    if (button && type == UIA_ButtonControlTypeId && name && wcscmp(name, button) == 0)
        invoke(element);
    SysFreeString(name);

    // Children by FindAll: tree walkers are what a client may lack.
    IUIAutomationElementArray *children = NULL;
    calling("FindAll(TreeScope_Children)");
    const HRESULT hr = IUIAutomationElement_FindAll(element, TreeScope_Children, everything, &children);
    if (FAILED(hr)) {
        printf("children: error 0x%08lx\n", (unsigned long)hr);
        return;
    }
    if (!children)
        return;
    int count = 0;
    IUIAutomationElementArray_get_Length(children, &count);
    for (int i = 0; i < count; ++i) {
        IUIAutomationElement *child = NULL;
        IUIAutomationElementArray_GetElement(children, i, &child);
        if (child) {
            walk(child, depth + 1, button);
            IUIAutomationElement_Release(child);
        }
    }
    IUIAutomationElementArray_Release(children);
}

int wmain(int argc, wchar_t **argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: uia-tree.exe TITLE [BUTTON]\n");
        return 2;
    }
    CoInitializeEx(NULL, COINIT_MULTITHREADED);
    calling("CoCreateInstance(CUIAutomation)");
    if (FAILED(CoCreateInstance(&CLSID_CUIAutomation, NULL, CLSCTX_INPROC_SERVER, &IID_IUIAutomation,
                                (void **)&automation))) {
        fprintf(stderr, "no UI Automation\n");
        return 1;
    }
    HWND window = NULL;
    for (int i = 0; i < 1200 && !window; ++i) { // a minute: wine starts slowly the first time
        window = FindWindowW(NULL, argv[1]);
        if (!window)
            Sleep(50);
    }
    if (!window) {
        fprintf(stderr, "no window titled %s\n", utf8(argv[1]));
        return 1;
    }
    IUIAutomationElement *root = NULL;
    calling("ElementFromHandle");
    if (FAILED(IUIAutomation_ElementFromHandle(automation, window, &root)) || !root) {
        fprintf(stderr, "no element for the window\n");
        return 1;
    }
    IUIAutomation_CreateTrueCondition(automation, &everything);
    walk(root, 0, argc > 2 ? argv[2] : NULL);
    return 0;
}
