/*
 * Declares the console attachment and the COM start and end calls.
 */
#pragma once

namespace host::windows {
void adjuntarConsola();
void iniciarCom();
void terminarCom();
} // namespace host::windows
