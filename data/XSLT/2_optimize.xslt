<?xml version="1.0" encoding="UTF-8"?>
<!-- Pass 2 of the UML import: only initial nodes and actions become steps. A flow into a
     decision, merge, fork or join node is bridged: its source joins every node that the control
     node leads to (through further control nodes too); flows into final nodes and the control
     and final nodes themselves go. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="xml" encoding="UTF-8" indent="yes"/>
  <xsl:strip-space elements="*"/>

  <xsl:key name="node" match="node" use="@id"/>
  <xsl:key name="outgoing" match="flow" use="@source"/>

  <xsl:template match="@*|node()">
    <xsl:copy><xsl:apply-templates select="@*|node()"/></xsl:copy>
  </xsl:template>

  <xsl:template match="node[@kind != 'initial' and @kind != 'action']"/>

  <xsl:template match="flow">
    <xsl:variable name="source" select="key('node', @source)[1]"/>
    <xsl:if test="$source/@kind = 'initial' or $source/@kind = 'action'">
      <xsl:call-template name="bridge">
        <xsl:with-param name="id" select="@id"/>
        <xsl:with-param name="from" select="@source"/>
        <xsl:with-param name="to" select="@target"/>
        <xsl:with-param name="visited" select="' '"/>
      </xsl:call-template>
    </xsl:if>
  </xsl:template>

  <!-- A flow from the step to the node, or through a control node to the nodes after it; a
       control node already passed on this way ends it. There is one flow per way, so their number
       may grow with the product of the control nodes' branches; a control node is only entered
       when some step lies behind it, so that no time goes on ways that give no flow. A node with
       a single flow out that is known to lead to a step hands that on instead of searching again.
       The search's answer filters the flows rather than wrapping them in an xsl:if, so that a long
       way nests no deeper in the processor than it did without the search. -->
  <xsl:template name="bridge">
    <xsl:param name="id"/>
    <xsl:param name="from"/>
    <xsl:param name="to"/>
    <xsl:param name="visited"/>
    <xsl:param name="leadsOn" select="false()"/>
    <xsl:variable name="target" select="key('node', $to)[1]"/>
    <xsl:choose>
      <xsl:when test="$target/@kind = 'initial' or $target/@kind = 'action'">
        <flow id="{$id}" source="{$from}" target="{$to}"/>
      </xsl:when>
      <xsl:when test="($target/@kind = 'decision' or $target/@kind = 'merge' or $target/@kind = 'fork'
                       or $target/@kind = 'join') and not(contains($visited, concat(' ', $to, ' ')))">
        <xsl:variable name="passed" select="concat($visited, $to, ' ')"/>
        <xsl:variable name="outgoing" select="key('outgoing', $to)"/>
        <xsl:variable name="stepBehind">
          <xsl:if test="not($leadsOn)">
            <xsl:call-template name="stepBehind">
              <xsl:with-param name="frontier" select="$target"/>
              <xsl:with-param name="passed" select="$passed"/>
              <xsl:with-param name="reached" select="concat(' ', generate-id($target), ' ')"/>
            </xsl:call-template>
          </xsl:if>
        </xsl:variable>
        <xsl:for-each select="$outgoing[$leadsOn or string($stepBehind)]">
          <xsl:call-template name="bridge">
            <xsl:with-param name="id" select="concat($id, '.', @id)"/>
            <xsl:with-param name="from" select="$from"/>
            <xsl:with-param name="to" select="@target"/>
            <xsl:with-param name="visited" select="$passed"/>
            <xsl:with-param name="leadsOn" select="count($outgoing) = 1"/>
          </xsl:call-template>
        </xsl:for-each>
      </xsl:when>
    </xsl:choose>
  </xsl:template>

  <!-- "yes" when a flow leads from the frontier's control nodes to a step, directly or through
       control nodes that the way has not passed and the search has not reached yet (breadth
       first, one frontier per call). A node stands for its identifier as its first node does;
       the reached nodes are listed by their generated identifiers, which hold no space. -->
  <xsl:template name="stepBehind">
    <xsl:param name="frontier"/>
    <xsl:param name="passed"/>
    <xsl:param name="reached"/>
    <xsl:variable name="next" select="key('node', key('outgoing', $frontier/@id)/@target)
                                      [generate-id() = generate-id(key('node', @id)[1])]"/>
    <xsl:variable name="newControls" select="$next[@kind = 'decision' or @kind = 'merge' or @kind = 'fork'
                                             or @kind = 'join'][not(contains($passed, concat(' ', @id, ' ')))]
                                             [not(contains($reached, concat(' ', generate-id(), ' ')))]"/>
    <xsl:variable name="newlyReached">
      <xsl:for-each select="$newControls"><xsl:value-of select="concat(generate-id(), ' ')"/></xsl:for-each>
    </xsl:variable>
    <xsl:choose>
      <xsl:when test="$next[@kind = 'initial' or @kind = 'action']">yes</xsl:when>
      <xsl:when test="$newControls">
        <xsl:call-template name="stepBehind">
          <xsl:with-param name="frontier" select="$newControls"/>
          <xsl:with-param name="passed" select="$passed"/>
          <xsl:with-param name="reached" select="concat($reached, $newlyReached)"/>
        </xsl:call-template>
      </xsl:when>
    </xsl:choose>
  </xsl:template>
</xsl:stylesheet>
