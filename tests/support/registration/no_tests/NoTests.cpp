// A test program that holds no test.
