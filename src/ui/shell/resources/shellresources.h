#pragma once
// The icons and the user guide live in this static library's resources; whoever needs them first
// registers them, once.
void initShellResources();
