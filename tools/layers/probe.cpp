// Linked with one whole layer and only the layers below it: the program is
// never run, it exists so that a call into a higher layer fails to link.
int main()
{
    return 0;
}
