#pragma once

// Makes a screen reader announce a form as a window titled as it is, and a
// panel as a pane of its window rather than a frame of its own.
void installAccessibleControls();
