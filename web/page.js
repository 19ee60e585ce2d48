// Runs before the program. The program draws into the screen surface itself, so locking it
// need not copy the page's canvas back first.
Module['screenIsReadOnly'] = true;
