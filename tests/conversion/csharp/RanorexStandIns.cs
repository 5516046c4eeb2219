// Stand-ins for the Ranorex types that the C# of a converted Ranorex solution uses: only the
// declarations the compiler needs to check the generated code, with no behaviour. A method
// that the generated code calls but nothing declares fails to compile against them.
using System;
using System.Collections.Generic;

// Namespaces that the generated files name in using directives but take nothing from.
namespace System.Drawing { }

namespace Ranorex.Core { }

namespace System.Windows.Forms
{
    public enum MouseButtons { Left, Right }

    public enum Keys { Pause }
}

namespace Ranorex
{
    using WinForms = System.Windows.Forms;

    public class RanorexException : Exception
    {
        public RanorexException(string message) : base(message) { }
    }

    public class Element
    {
        public object GetAttributeValue(string name) { return null; }
    }

    public class Adapter
    {
        public Element Element { get { return null; } }
        public void Click() { }
        public void Click(WinForms.MouseButtons button) { }
        public void DoubleClick() { }
        public void DoubleClick(WinForms.MouseButtons button) { }
        public void EnsureVisible() { }
        public void MoveTo() { }
    }

    public class Unknown : Adapter { }

    public class Form : Adapter
    {
        public void Resize(int width, int height) { }
        public void Move(int left, int top) { }
    }

    public class Button : Adapter { }

    public class ToolBar : Adapter
    {
        public IList<Button> Buttons { get { return null; } }
    }

    public class MenuItem : Adapter
    {
        public bool Checked { get { return false; } }
    }

    public class ListItem : Adapter
    {
        public string Text { get { return null; } }
        public bool Selected { get { return false; } }
    }

    public class List : Adapter
    {
        public IList<ListItem> Items { get { return null; } }
    }

    public class ComboBox : Adapter
    {
        public IList<ListItem> Items { get { return null; } }
    }

    public class Cell : Adapter
    {
        public string Text { get { return null; } }
    }

    public class Row : Adapter
    {
        public IList<Cell> Cells { get { return null; } }
        public bool Selected { get { return false; } }
    }

    public class Table : Adapter
    {
        public IList<Row> Rows { get { return null; } }
    }

    public class TreeItem : Adapter
    {
        public string Text { get { return null; } }
        public IList<TreeItem> Items { get { return null; } }
        public void Select() { }
        public void Expand() { }
        public void Collapse() { }
    }

    public class Tree : Adapter
    {
        public IList<TreeItem> Items { get { return null; } }
    }

    public class TabPage : Adapter
    {
        public string Title { get { return null; } }
    }

    public class TabPageList : Adapter
    {
        public IList<TabPage> TabPages { get { return null; } }
        public TabPage SelectedTabPage { get { return null; } }
    }

    public class Host
    {
        public static Host Local { get { return null; } }
        public T FindSingle<T>(string path, int timeout) where T : Adapter { return null; }
        public bool TryFindSingle(string path, out Element element) { element = null; return false; }
    }

    public static class Mouse
    {
        public static void ScrollWheel(int delta) { }
        public static void ScrollHorizontalWheel(int delta) { }
    }

    public static class Keyboard
    {
        public static WinForms.Keys AbortKey { get; set; }
        public static void Press(string keys) { }
    }

    public static class Delay
    {
        public static void Milliseconds(int milliseconds) { }
        public static void Seconds(int seconds) { }
    }

    public static class Validate
    {
        public static void AreEqual(object actual, object expected) { }
    }

    public static class Report
    {
        public static void Info(string message) { }
        public static void Error(string message) { }
    }
}

namespace Ranorex.Core.Testing
{
    public static class TestSuiteRunner
    {
        public static int Run(Type program, string commandLine) { return 0; }
    }
}
