#pragma once
// A server list of count lines for the tests whose loads need listed
// servers: SERVER.INI written into the program folder, then the window
// shown, which reads it.

void ListServers(int count);
