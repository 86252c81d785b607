#pragma once
// The platform's print and page-setup dialogs, handed to the report printing at start-up.

namespace app {

void installPlatformDialogs();

} // namespace app
