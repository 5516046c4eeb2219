// Carries the precompiled header that targets of its kind share; as a program it does nothing.
int main() { return 0; }
