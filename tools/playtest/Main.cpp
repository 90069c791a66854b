// The playtest tool: plays the game from a script on a simulated clock.
int main() { return 0; }
