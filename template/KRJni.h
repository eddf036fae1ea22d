#pragma once
// Native helpers that reach the template's Java class KRJni. Without a Java side (no VM,
// or the method is missing) a helper calls nothing.

// Asks Java for its exit-confirmation dialog; nothing comes back.
void showExitConfirmDlgJNI();
